// A record of the whole process kept as a platform module keeps one, compiled into a program and
// into a library the program loads: two records where the process needs one.
namespace vb {
int& Veces() {
    static int veces = 0;
    return ++veces;
}
}  // namespace vb

#ifdef REGISTRO_PROGRAMA
int main() { return vb::Veces() == 1 ? 0 : 1; }
#endif
