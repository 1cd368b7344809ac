/*
 * Test library standing in for a server, loaded by the object factory. Its exported factory makes
 * an IComprueba when the text after the first dot of the identifier names cDatosGeneral in any
 * case, raises a fixed error for cFalla, and otherwise returns null.
 */
#include <strings.h>

#include <cstring>

#include "Comprueba.h"
#include "vb/Error.h"

namespace {

// Each new object takes the next count, starting at 1.
int creados = 0;

class cDatosGeneral : public IComprueba {
public:
    explicit cDatosGeneral(std::string id) : id_(std::move(id)), numero_(++creados) {}
    std::string Origen() const override { return "libcomprueba"; }
    std::string Identificador() const override { return id_; }
    int Numero() const override { return numero_; }

private:
    std::string id_;
    int numero_;
};

bool nombra(const char* classId, const char* clase) {
    const char* punto = std::strchr(classId, '.');
    return punto && strcasecmp(punto + 1, clase) == 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) com::Object* quelva_CreateObject(const char* classId) {
    if (nombra(classId, "cDatosGeneral")) {
        return new cDatosGeneral(classId);
    }
    // A factory that fails raises its own error, which must reach the caller unchanged.
    if (nombra(classId, "cFalla")) throw vb::Error(1234, "comprueba.cFalla", "fallo a propósito", "ayuda.chm", 7);
    return nullptr;
}
