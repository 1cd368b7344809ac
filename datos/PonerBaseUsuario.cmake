# Puts a copy of the empty user database VACIA at DESTINO when no user database is there yet; one
# that is there holds the user's work and is left as it is. The copy is written under a temporary
# name and renamed once whole, never over a file that appeared meanwhile.
#
#   cmake -D VACIA=<empty user database> -D DESTINO=<Tablas/QuelvaMod.mdb> -P PonerBaseUsuario.cmake
cmake_minimum_required(VERSION 3.25)

if(EXISTS ${DESTINO} OR IS_SYMLINK ${DESTINO})
  return()
endif()
get_filename_component(carpeta ${DESTINO} DIRECTORY)
file(MAKE_DIRECTORY ${carpeta})
set(temporal ${DESTINO}.nuevo)
file(COPY_FILE ${VACIA} ${temporal} RESULT copiado)
if(NOT copiado EQUAL 0)
  file(REMOVE ${temporal})
  message(FATAL_ERROR "cannot copy ${VACIA} to ${temporal}: ${copiado}")
endif()
file(RENAME ${temporal} ${DESTINO} RESULT renombrado NO_REPLACE)
# CMake 3.25 renames without replacing by a second link to the file, and leaves the first one.
file(REMOVE ${temporal})
if(NOT renombrado EQUAL 0)
  # Another build that ran at the same time put its copy first: that one stays.
  if(NOT EXISTS ${DESTINO})
    message(FATAL_ERROR "cannot put the user database at ${DESTINO}: ${renombrado}")
  endif()
endif()
message(STATUS "Made the user database ${DESTINO}")
