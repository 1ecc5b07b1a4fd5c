# GB engines of the uniaxial/biaxial column, wall, shear (column and wall) and steel
# stability routines: plain C++ over input/output structs, linked into the kernel.
set(MEMBC_GB_ENGINE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/gb50010/concrete.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gb50010/section_solver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gb50010/circular.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gb50010/minimum_steel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gb50010/column.cpp)
set(MEMBC_GB_ENGINE_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/tests/gb50010_column_test.cpp)
