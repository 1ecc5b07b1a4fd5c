// The library's block group: a framework block group constructed with 0. The framework
// class carries everything the container and the storeys need (entries, numbering).
#pragma once
#include <cadfw.h>

using vDbBlockGroup = m4vDbBlockGroup;
