// Records of the whole process kept as platform modules keep them, compiled into a program and
// into a library the program loads: two of each where the process needs one. One of each kind a
// binary's symbols show: a function's static, an inline function's static (a unique object, one in
// each binary that uses it) and a static of a namespace whose name is not all lower case.
namespace vb {
int& Veces() {
    static int veces = 0;
    return ++veces;
}

inline int& Usos() {
    static int usos = 0;
    return ++usos;
}
int UsosHastaAhora() { return Usos(); }
}  // namespace vb

namespace SvrOrbeLib {
int& Copias() {
    static int copias = 0;
    return ++copias;
}
}  // namespace SvrOrbeLib

#ifdef REGISTRO_PROGRAMA
int main() { return vb::Veces() == 1 && vb::UsosHastaAhora() == 1 && SvrOrbeLib::Copias() == 1 ? 0 : 1; }
#endif
