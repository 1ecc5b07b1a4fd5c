# Regenerates the kernel's header and entry points into OUT and compares them with generated/.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${PYTHON} ${SRC}/tools/gen_membc.py ${SRC}/signatures.txt ${OUT}/include ${OUT}/membc_entries.cpp
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gen_membc.py failed")
endif()
foreach(f include/MembC.h include/membc/Args.h membc_entries.cpp)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${f} ${SRC}/generated/${f} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "generated/${f} does not match signatures.txt: run\n  python3 tools/gen_membc.py signatures.txt generated/include generated/membc_entries.cpp\nin platform/membc")
  endif()
endforeach()
