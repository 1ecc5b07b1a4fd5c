/* A program without a window that opens a project through the model library, prints its storey
 * counts and closes it again. It uses only the functions libZAVCad.so exports.
 *
 *     zav_open_without_screen PATH.zav
 */
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

#include "api/zavModelApi.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s PATH.zav\n", argv[0]);
    return 2;
  }
  wchar_t path[ZAV_MAX_PATH_TEXT + 1];
  if (mbstowcs(path, argv[1], ZAV_MAX_PATH_TEXT) == (size_t)-1) {
    fprintf(stderr, "bad path\n");
    return 2;
  }
  path[ZAV_MAX_PATH_TEXT] = L'\0';

  m4vDllMain(0);
  zavOpenProjectWithoutScreen(path);
  zavRedlyr(0);
  int kjb = 0;
  zavGetKjb(&kjb);
  int* natural = NULL;
  zavGetLayer(NULL, NULL, &natural, NULL, NULL, NULL, NULL, NULL, NULL);
  if (kjb <= 0 || !natural) {
    fprintf(stderr, "the project could not be read\n");
    return 1;
  }
  printf("standard storeys %d, natural storeys %d\n", kjb, *natural);
  zavCloseProjectWithoutScreen(path);
  return 0;
}
