#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include <QString>

// A save or a deletion of a declaration that takes several calls of the data server is one
// unit of the user database: all of it is stored, or nothing is and the user is told.
namespace guardado {

// Runs `trabajo` inside one scope of the data server that holds the user database in one
// transaction across the members it calls, with the hourglass while it works (another copy of the
// program that is saving is waited for a few seconds). When every call went through, the scope
// stores it all and the answer is true. When `trabajo` raises (an error of the data server, or a
// refused answer through Rechazar), the scope ends with nothing stored, the user sees `noHecho`
// with the reason in a message box titled `titulo`, and the answer is false. A refusal through
// RechazarCambio also asks its question, and runs its remedy when the user answers Yes.
bool TodoONada(const QString& noHecho, const QString& titulo, const std::function<void()>& trabajo);

// Ends the work of TodoONada because the data server refused a step: `motivo` tells the user why.
[[noreturn]] void Rechazar(const QString& motivo);
// Error number of a refused step, for the tests and for anyone who must tell it apart.
constexpr int32_t kErrRechazado = 30300;
// Ends the work of TodoONada because another copy of the program changed what the save would
// write over: `motivo` tells what, the user is asked `pregunta`, and `remedio` runs on Yes (once
// the scope has ended). On No what was typed stays.
[[noreturn]] void RechazarCambio(const QString& motivo, const QString& pregunta, std::function<void()> remedio);

// A stored declaration as this copy of the program loaded it into a form: its key, the model of the
// form, and the fingerprint of what was stored then (or after this copy's last save of it).
struct Cargada {
    int32_t csde = 0;
    QString modelo;
    std::string huella;
};
// The checks a save of a declaration makes first, inside TodoONada's work, before it writes:
// - the stored declaration is still as it was loaded; when it is gone the save is refused as
//   DeclaracionDesaparecida, when another copy changed it the user may load it again
//   (`recargar`), unless it is now of another model, which the form cannot show;
void ComprobarDeclaracion(const Cargada& cargada, const std::function<void()>& recargar);
// - every key the declaration points at is still stored: its presenter `cspr` (0 for none), refused
//   as PresentadorDesaparecido when another copy deleted him; and the taxpayer key of each party
//   still names the person it named when this copy linked the party (a change this copy made of
//   that taxpayer keeps him that person); when not, the user may link those parties again by
//   identity number. Inside the scope no other copy can delete either until the save has ended.
void ComprobarEnlaces(int32_t cspr);
// The fingerprint of the stored declaration, for the record to keep after a save.
std::string HuellaDeclaracion(int32_t csde);

// The texts of the messages, in the current language.
QString NoGuardada();
QString NoBorrada();
// A key answered 0 or less: the declaration to rewrite is no longer stored.
QString DeclaracionDesaparecida();
// The stored declaration names no model (another tool left it so): no form can show it.
QString DeclaracionSinModelo();
// Whether presenter `cspr` is stored (a key of 0 or less names none and is).
bool PresentadorGuardado(int32_t cspr);
// The presenter the declaration names, there when it was loaded, was deleted by another copy.
QString PresentadorDesaparecido();
// The presenter the declaration names was not stored already when it was loaded.
QString PresentadorInexistente();

}  // namespace guardado
