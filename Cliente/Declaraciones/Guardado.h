#pragma once
#include <cstdint>
#include <functional>

#include <QString>

// A save or a deletion of a declaration that takes several calls of the data server is one
// unit of the user database: all of it is stored, or nothing is and the user is told.
namespace guardado {

// Runs `trabajo` inside one scope of the data server that holds the user database in one
// transaction across the members it calls. When every call went through, the scope stores it
// all and the answer is true. When `trabajo` raises (an error of the data server, or a refused
// answer through Rechazar), the scope ends with nothing stored, the user sees `noHecho` with
// the reason in a message box titled `titulo`, and the answer is false.
bool TodoONada(const QString& noHecho, const QString& titulo, const std::function<void()>& trabajo);

// Ends the work of TodoONada because the data server refused a step: `motivo` tells the user why.
[[noreturn]] void Rechazar(const QString& motivo);
// Error number of a refused step, for the tests and for anyone who must tell it apart.
constexpr int32_t kErrRechazado = 30300;

// The texts of the messages, in the current language.
QString NoGuardada();
QString NoBorrada();
// A key answered 0 or less: the declaration to rewrite is no longer stored.
QString DeclaracionDesaparecida();

}  // namespace guardado
