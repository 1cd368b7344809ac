#pragma once
#include <cstdint>
#include <memory>

#include <QString>

class Correcciones;
class cActOnline;
class cFecha;
class cGeneral;
class cImOf;
namespace win32 {
class Mutex;
}

// The program's shared state, all in one place: the shared instances, each created on first
// use and kept for the whole run, and the values set at start-up.

cGeneral& oGeneral();
cFecha& oFecha();
cActOnline& oActOnline();
// The print window's options and what its opener hands over (the declaration, its model and
// the opener's code), written by the screens that open the print window.
cImOf& oImOf();
// The changes this copy made of stored taxpayers' identity numbers and names.
Correcciones& oCorrecciones();

struct ValoresGenerales {
    int16_t Idioma = 0;       // string-table offset of the language: 0 Spanish, 10000 Basque
    QString RutaTablas;       // the data folder, ending in "/"
    QString RutaBDLec;        // reference database
    QString RutaBDMod;        // user database
    QString VersionPrograma;  // major.minor.revision
    QString VersionProducto;  // a.b.c.d
    std::shared_ptr<win32::Mutex> MutexPrograma;  // held open until the process ends
    std::shared_ptr<void> BaseEnUso;              // the user database's mark (vb::MarcarEnUso)
    std::shared_ptr<void> ReferenciaEnUso;        // the reference database's mark
    bool FinPedido = false;   // the program was asked to end before its main window opened
};
// Written only by start-up (paths, versions), by cGeneral::IDI (Idioma) and by TerminarPrograma
// (FinPedido).
ValoresGenerales& Valores();

inline int16_t Idioma() { return Valores().Idioma; }
inline const QString& RutaTablas() { return Valores().RutaTablas; }
inline const QString& RutaBDLec() { return Valores().RutaBDLec; }
inline const QString& RutaBDMod() { return Valores().RutaBDMod; }
inline const QString& VersionPrograma() { return Valores().VersionPrograma; }
inline const QString& VersionProducto() { return Valores().VersionProducto; }
