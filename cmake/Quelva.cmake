# Helpers so each folder's CMakeLists stays a few lines long.

# quelva_library(<name> [QT] [SHARED] DEPS <targets...> [EXCLUDE <files...>])
# Builds every .cpp of the current folder (but those excluded) into one library: static, or SHARED
# for a module that holds a record of the whole process (the mark, the engine's resting
# connections, the class registry), so that the program and the server library it loads share one
# copy of it instead of each linking its own.
# A shared one is the program's own: its file and soname bear the program's prefix
# (libquelva-<name>.so.<major>), so no other program's library of a common name stands in for it,
# and it shows the binaries that link it only what its headers mark with the library's export
# macro (<name>/Exporta.h); the rest stays inside.
function(quelva_library name)
  cmake_parse_arguments(Q "QT;SHARED" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(Q_EXCLUDE)
    list(REMOVE_ITEM srcs ${Q_EXCLUDE})
    list(REMOVE_ITEM hdrs ${Q_EXCLUDE})
  endif()
  set(tipo STATIC)
  if(Q_SHARED)
    set(tipo SHARED)
  endif()
  add_library(${name} ${tipo} ${srcs} ${hdrs})
  if(Q_SHARED)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME quelva-${name} SOVERSION ${PROJECT_VERSION_MAJOR}
      CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  # Headers are included by folder: "vb/Variant.h", "General/cGeneral.h".
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${Q_DEPS})
  if(Q_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  quelva_warnings(${name})
endfunction()

# quelva_cliente(<Carpeta> [DEPS <logic libraries>] [PANTALLAS_DEPS <targets...>])
# One subsystem folder of the program, as two libraries:
#  - its logic, cliente_<Carpeta>, from the folder's own .cpp files: records, collections and the
#    rules of its screens. It sees Qt Core and Gui but not Widgets, so no window can creep in;
#  - its screens, cliente_<Carpeta>_pantallas, from Pantallas/*.cpp: thin views over that logic.
#    A screens library stands on logic libraries, on the general screens and on the screens of the
#    rooms the subsystems stand on (the form base, the list piece, the address block, the update
#    check's wait: PANTALLAS_DEPS), never on another subsystem's screens: a screen opens another
#    one by its name through the form host.
# Headers are included from the program's folder: "Terceros/cTerceros.h",
# "Terceros/Pantallas/FrmTerLista.h".
function(quelva_cliente carpeta)
  cmake_parse_arguments(Q "" "" "DEPS;PANTALLAS_DEPS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  set(logica cliente_${carpeta})
  add_library(${logica} STATIC ${srcs})
  target_include_directories(${logica} PUBLIC ${dir} ${dir}/..)
  target_link_libraries(${logica} PUBLIC ${Q_DEPS} ui_base dinero vb com svrQuelva_interfaces Qt6::Core Qt6::Gui)
  set_target_properties(${logica} PROPERTIES AUTOMOC ON)
  quelva_warnings(${logica})

  file(GLOB psrcs CONFIGURE_DEPENDS ${dir}/Pantallas/*.cpp ${dir}/Pantallas/*.h)
  if(psrcs)
    set(pantallas cliente_${carpeta}_pantallas)
    add_library(${pantallas} STATIC ${psrcs})
    target_include_directories(${pantallas} PUBLIC ${dir}/Pantallas ${dir}/..)
    target_link_libraries(${pantallas} PUBLIC ${logica} ${Q_PANTALLAS_DEPS} ui Qt6::Widgets)
    if(NOT carpeta STREQUAL "General")
      target_link_libraries(${pantallas} PUBLIC cliente_General_pantallas)
    endif()
    set_target_properties(${pantallas} PROPERTIES AUTOMOC ON)
    quelva_warnings(${pantallas})
  endif()
endfunction()

# Every target of the project calls this, so the warnings, and their being errors under
# QUELVA_WERROR, are the same for all of them: a new target calls it too.
function(quelva_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(QUELVA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12 at -O3 (the Release build) sees an overlapping copy in std::string's operator+ of a
    # literal and a temporary string where there is none, a false positive of its -Wrestrict.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13
       AND CMAKE_BUILD_TYPE STREQUAL "Release")
      target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
  endif()
endfunction()

# quelva_gtest(<name> DEPS <targets...>)
# One GoogleTest executable from every *_test.cpp of the current folder.
function(quelva_gtest name)
  cmake_parse_arguments(Q "QT" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${srcs} ${Q_SOURCES})
  target_link_libraries(${name} PRIVATE ${Q_DEPS} prueba_main prueba_estado GTest::gtest Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  # The tests of windows carry the label "ventanas", so that they can be run alone (ctest -L).
  set(etiquetas "")
  if(Q_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    set(etiquetas LABELS ventanas)
  endif()
  quelva_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${QUELVA_BIN}
    PROPERTIES ${etiquetas} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUELVA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/datos"
    DISCOVERY_TIMEOUT 60)
endfunction()

# quelva_objetivos(<variable> <types> <folders...>)
# The targets of the given types (EXECUTABLE, SHARED_LIBRARY... as a list) declared in those
# folders and in the folders under them, as far as the project has declared them.
function(quelva_objetivos variable tipos)
  set(hallados)
  set(carpetas ${ARGN})
  while(carpetas)
    list(POP_FRONT carpetas carpeta)
    get_property(hijas DIRECTORY ${carpeta} PROPERTY SUBDIRECTORIES)
    list(APPEND carpetas ${hijas})
    get_property(objetivos DIRECTORY ${carpeta} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(objetivo ${objetivos})
      get_target_property(tipo ${objetivo} TYPE)
      if(tipo IN_LIST tipos)
        list(APPEND hallados ${objetivo})
      endif()
    endforeach()
  endwhile()
  set(${variable} ${hallados} PARENT_SCOPE)
endfunction()
