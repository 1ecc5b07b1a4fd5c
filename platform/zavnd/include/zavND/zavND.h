// Everything of the building data model.
#pragma once
#include <zavND/base.h>
#include <zavND/containers.h>
#include <zavND/defkinds.h>
#include <zavND/definitions.h>
#include <zavND/elements.h>
#include <zavND/members.h>
#include <zavND/project.h>
#include <zavND/storey.h>
