#include "Fabrica.h"

// The class identifiers the library answers are registered by the classes themselves;
// this is the one entry point the program's loader asks.
extern "C" __attribute__((visibility("default"))) com::Object* quelva_CreateObject(const char* classId) {
    return svr::CrearObjeto(classId);
}
