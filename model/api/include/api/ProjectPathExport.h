// The project folder as other libraries read it (the design library).
#pragma once

extern "C" {
// Copies the open project's folder (with its trailing separator) into `buffer`, which holds
// 1024 characters; an empty text when no project is open or the buffer is null.
void zavGetPrjPath(wchar_t* buffer);
}
