# Helpers so each folder's CMakeLists stays a few lines long.

# quelva_library(<name> [STATIC|OBJECT] [QT] DEPS <targets...>)
# Builds every .cpp of the current folder into one library.
function(quelva_library name)
  cmake_parse_arguments(Q "QT" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB hdrs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs} ${hdrs})
  # Headers are included by folder: "vb/Variant.h", "General/cGeneral.h".
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/..)
  target_link_libraries(${name} PUBLIC ${Q_DEPS})
  if(Q_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  quelva_warnings(${name})
endfunction()

function(quelva_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# quelva_gtest(<name> DEPS <targets...>)
# One GoogleTest executable from every *_test.cpp of the current folder.
function(quelva_gtest name)
  cmake_parse_arguments(Q "QT" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${name} ${srcs} ${Q_SOURCES})
  target_link_libraries(${name} PRIVATE ${Q_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  if(Q_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  quelva_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${QUELVA_BIN}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUELVA_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/datos"
    DISCOVERY_TIMEOUT 60)
endfunction()
