# Checks what building the target `programa` (the one scripts/run builds) makes, in a build folder
# made with Ninja: everything the program loads when it runs from the build's bin/ (itself, the
# server library, the network module, both databases and the help), and none of the tests and
# benchmarks, which scripts/test builds. A finding ends the script with an error that names it.
#
#   cmake -D CARPETA=<build folder> -D NINJA=<ninja> -P Programa.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${NINJA} -C ${CARPETA} -t commands programa
  RESULT_VARIABLE resultado OUTPUT_VARIABLE ordenes ERROR_VARIABLE errores)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "the build has no target programa:\n${errores}")
endif()
foreach(pieza "bin/Quelvar " "bin/libsvrQuelva.so" "bin/libquelvaRed.so" "Tablas/QuelvaLec.mdb" "Tablas/QuelvaMod.mdb"
        "bin/Ayuda/Ayuda/cap.html" "bin/Ayuda/Laguntza/kap.html")
  string(FIND "${ordenes}" "${pieza}" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "building programa does not make ${pieza}")
  endif()
endforeach()
foreach(ajena "_test.cpp" "/tests/" "/bench/" "gtest" "benchmark")
  string(FIND "${ordenes}" "${ajena}" donde)
  if(NOT donde EQUAL -1)
    string(SUBSTRING "${ordenes}" ${donde} 200 muestra)
    message(FATAL_ERROR "building programa builds what only the tests need (${ajena}): ...${muestra}")
  endif()
endforeach()
