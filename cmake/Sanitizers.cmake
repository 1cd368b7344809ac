# QUELVA_SANITIZE: the whole project under AddressSanitizer and UndefinedBehaviorSanitizer, in a build
# folder of its own (scripts/test makes it beside the plain build and runs every test in both).
# A finding stops the program at once with a failing exit, so a test that meets one fails.
option(QUELVA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(QUELVA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# quelva_sanitizer_options(): gives every executable of the project the sanitizers' options
# (Opciones.cpp), so a program of this build behaves the same whether ctest, the build itself (test
# discovery, the making of the databases) or a developer starts it. Called once the whole project
# is declared, so an executable that a folder adds later gets them too.
function(quelva_sanitizer_options)
  if(NOT QUELVA_SANITIZE)
    return()
  endif()
  quelva_objetivos(ejecutables EXECUTABLE ${PROJECT_SOURCE_DIR})
  foreach(objetivo ${ejecutables})
    target_sources(${objetivo} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizers/Opciones.cpp)
  endforeach()
endfunction()
