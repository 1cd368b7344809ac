# Checks what building the databases does to the user database beside the program, in a build folder
# of its own configured from the project (the shared build's Tablas, which other tests read while
# this one runs, is left alone):
#  - a fresh build folder gets an empty user database, the same as one made from the schema the
#    build writes from the data server's column tables;
#  - a user database that is there, holding the user's work, comes out of the next build of the
#    databases as it went in;
#  - the folder Tablas holds the two databases and nothing else (no temporary file is left there).
# A finding ends the script with an error that names it.
#
#   cmake -D FUENTES=<source folder> -D CARPETA=<scratch folder> -D GENERADOR=<generator>
#         -D COMPILADOR_C=<cc> -D COMPILADOR_CXX=<c++> -P BaseUsuario.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${CARPETA})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FUENTES} -B ${CARPETA} -G ${GENERADOR}
                        -DCMAKE_C_COMPILER=${COMPILADOR_C} -DCMAKE_CXX_COMPILER=${COMPILADOR_CXX}
  RESULT_VARIABLE resultado OUTPUT_QUIET ERROR_VARIABLE errores)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "the project does not configure:\n${errores}")
endif()

function(construir_bases)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${CARPETA} --target basesdatos
    RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "building basesdatos fails:\n${salida}")
  endif()
endfunction()

function(comprobar_solo_las_bases momento)
  file(GLOB hay RELATIVE ${CARPETA}/bin/Tablas ${CARPETA}/bin/Tablas/*)
  list(SORT hay)
  if(NOT hay STREQUAL "QuelvaLec.mdb;QuelvaMod.mdb")
    message(FATAL_ERROR "${momento}, Tablas holds \"${hay}\" instead of the two databases")
  endif()
endfunction()

# Makes the database <nombre> from the schema of the user database that the build wrote from the
# server's column tables, and the further SQL files given, with the build's own tool.
function(crear_base nombre)
  execute_process(COMMAND ${CARPETA}/datos/CrearBD ${CARPETA}/${nombre} ${CARPETA}/datos/QuelvaMod.sql ${ARGN}
    RESULT_VARIABLE resultado ERROR_VARIABLE errores)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "cannot make ${nombre}:\n${errores}")
  endif()
endfunction()

set(usuario ${CARPETA}/bin/Tablas/QuelvaMod.mdb)

construir_bases()
if(NOT EXISTS ${usuario})
  message(FATAL_ERROR "building basesdatos in a fresh build folder makes no user database")
endif()
crear_base(vacia.mdb)
file(SHA256 ${CARPETA}/vacia.mdb esperada)
file(SHA256 ${usuario} hecha)
if(NOT hecha STREQUAL esperada)
  message(FATAL_ERROR "the user database of a fresh build folder is not the empty one the sources make")
endif()
comprobar_solo_las_bases("after the first build")

# The user's work: a presenter entered, in the database the program uses.
set(presentador "ETXEBERRIA MUÑOZ, ANE")
file(WRITE ${CARPETA}/trabajo.sql
  "INSERT INTO T01_PRESENTADORES (T01_DNIP, T01_NOMBREP) VALUES ('12345678Z', '${presentador}');\n")
crear_base(trabajo.mdb ${CARPETA}/trabajo.sql)
file(COPY_FILE ${CARPETA}/trabajo.mdb ${usuario})
file(STRINGS ${usuario} fila REGEX "${presentador}" ENCODING UTF-8)
if(NOT fila)
  message(FATAL_ERROR "the presenter written into the user database cannot be read back from it")
endif()
file(SHA256 ${usuario} antes)

construir_bases()
file(STRINGS ${usuario} fila REGEX "${presentador}" ENCODING UTF-8)
file(SHA256 ${usuario} despues)
if(NOT fila OR NOT despues STREQUAL antes)
  message(FATAL_ERROR "building basesdatos again replaced the user database: the presenter the user "
                      "entered is gone")
endif()
comprobar_solo_las_bases("after the second build")
