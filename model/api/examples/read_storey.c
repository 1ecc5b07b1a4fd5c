/* A plain C caller of the model library: opens a project file, reads the definitions and
 * standard storey 1 through the storey reader, and prints the storey's member counts. It uses
 * only the functions libZAVCad.so exports (api/zavModelApi.h).
 *
 *     zav_read_storey PATH.zav [STOREY]
 */
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

#include "api/zavModelApi.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s PATH.zav [STOREY]\n", argv[0]);
    return 2;
  }
  wchar_t path[ZAV_MAX_PATH_TEXT + 1];
  if (mbstowcs(path, argv[1], ZAV_MAX_PATH_TEXT) == (size_t)-1) {
    fprintf(stderr, "bad path\n");
    return 2;
  }
  path[ZAV_MAX_PATH_TEXT] = L'\0';
  const int storey = argc > 2 ? atoi(argv[2]) : 1;

  m4vDllMain(0);
  ZavPluginFileRecord file = {L"zav", 0};
  PlugInMessageProc(ZAV_MESSAGE_OPEN_MODEL_FILE, path, &file, 0);

  zavRedlyr(0);
  int kjb = 0;
  zavGetKjb(&kjb);
  if (storey < 1 || storey > kjb) {
    fprintf(stderr, "no standard storey %d (the project has %d)\n", storey, kjb);
    return 1;
  }
  zavRedlyr(storey);
  int njb = 0;
  zavGetNjb(&njb);

  int *nodes, *grids, *columns, *beams, *walls, *openings, *natural;
  Jd* jd;
  Wg* wg;
  zavGetJd(&nodes, &jd);
  zavGetWg(&grids, &wg);
  zavGetNColm(&columns);
  zavGetNBeam(&beams);
  zavGetNWall(&walls);
  zavGetNWndr(&openings);
  zavGetLayer(NULL, NULL, &natural, NULL, NULL, NULL, NULL, NULL, NULL);

  printf("standard storeys %d, natural storeys %d\n", kjb, *natural);
  printf("storey %d: nodes %d, grid lines %d, columns %d, beams %d, walls %d, openings %d\n", njb, *nodes, *grids,
         *columns, *beams, *walls, *openings);
  if (*nodes > 0) printf("first node at (%.0f, %.0f)\n", jd[0].X, jd[0].Y);
  return 0;
}
