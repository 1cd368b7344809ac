# Checks the program's library graph as CMake draws it (--graphviz):
#  - no cycle among the libraries: each folder stands only on the folders below it, so a library can
#    be built, tested and understood without the ones above it;
#  - a screens library (cliente_<Carpeta>_pantallas) links no other screens library but the general
#    screens and those of the rooms the subsystems stand on (the form base, the list piece, the
#    address block, the update check's wait): a screen opens another one by its name through the
#    form host, never by its class.
# A finding ends the script with an error that names it.
#
#   cmake -D GRAFO=<deps.dot> -P Dependencias.cmake
#   cmake -D FUENTES=<source folder> -D CARPETA=<scratch folder> -D GENERADOR=<generator> -P Dependencias.cmake
# The second form first configures the project into CARPETA to draw its graph there.
cmake_minimum_required(VERSION 3.25)

if(FUENTES)
  file(MAKE_DIRECTORY ${CARPETA})
  # Only the project's own libraries: no executables (tests, benchmarks) and no outside packages.
  file(WRITE ${CARPETA}/CMakeGraphVizOptions.cmake [=[
set(GRAPHVIZ_EXECUTABLES FALSE)
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
]=])
  set(GRAFO ${CARPETA}/dependencias.dot)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${FUENTES} -B ${CARPETA} -G ${GENERADOR} --graphviz=${GRAFO}
    RESULT_VARIABLE resultado OUTPUT_QUIET ERROR_VARIABLE errores)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "the project does not configure:\n${errores}")
  endif()
endif()

file(STRINGS ${GRAFO} lineas)
set(nodos)
foreach(linea IN LISTS lineas)
  if(linea MATCHES "^ *\"(node[0-9]+)\" \\[ label = \"([^\"]+)\"")
    set(nombre_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    list(APPEND nodos ${CMAKE_MATCH_1})
  elseif(linea MATCHES "^ *\"(node[0-9]+)\" -> \"(node[0-9]+)\"")
    list(APPEND enlaces_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()
if(NOT nodos)
  message(FATAL_ERROR "no library in ${GRAFO}")
endif()

set(hallazgos)

# Screens that link screens.
foreach(nodo IN LISTS nodos)
  if(nombre_${nodo} MATCHES "^cliente_.+_pantallas$")
    foreach(destino IN LISTS enlaces_${nodo})
      if(nombre_${destino} MATCHES "^cliente_.+_pantallas$"
         AND NOT nombre_${destino} MATCHES "^cliente_(General|Formas|Listas|Domicilio|Actualizacion)_pantallas$")
        list(APPEND hallazgos "screens library ${nombre_${nodo}} links screens library ${nombre_${destino}}")
      endif()
    endforeach()
  endif()
endforeach()

# Cycles: a depth-first walk; meeting a library that is still open on the path closes a cycle.
function(visitar nodo camino)
  get_property(estado GLOBAL PROPERTY estado_${nodo})
  if(estado STREQUAL "cerrado")
    return()
  endif()
  if(estado STREQUAL "abierto")
    list(FIND camino ${nodo} desde)
    list(SUBLIST camino ${desde} -1 ciclo)
    list(APPEND ciclo ${nodo})
    set(nombres)
    foreach(n IN LISTS ciclo)
      list(APPEND nombres ${nombre_${n}})
    endforeach()
    list(JOIN nombres " -> " texto)
    set_property(GLOBAL APPEND PROPERTY ciclos "cycle among the libraries: ${texto}")
    return()
  endif()
  set_property(GLOBAL PROPERTY estado_${nodo} abierto)
  foreach(destino IN LISTS enlaces_${nodo})
    visitar(${destino} "${camino};${nodo}")
  endforeach()
  set_property(GLOBAL PROPERTY estado_${nodo} cerrado)
endfunction()

foreach(nodo IN LISTS nodos)
  visitar(${nodo} "")
endforeach()
get_property(ciclos GLOBAL PROPERTY ciclos)
list(APPEND hallazgos ${ciclos})

if(hallazgos)
  # Each finding on a line of its own, as it is (an error message would be wrapped).
  foreach(hallazgo IN LISTS hallazgos)
    message(NOTICE ${hallazgo})
  endforeach()
  message(FATAL_ERROR "the library graph breaks the program's structure")
endif()
list(LENGTH nodos n)
message(STATUS "${n} libraries, no cycle, no screens library on another")
