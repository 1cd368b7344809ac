#pragma once
#include <cstdint>
#include <functional>

#include <QString>

#include "vb/Error.h"

// The save of a taxpayer's or a presenter's entry form, and what the user is told of its answer.
// The data server answers both saves with the same codes.
namespace ficha {

constexpr int16_t Guardado = 0;
constexpr int16_t DniExistente = 1;     // a new record whose identity number is stored already
constexpr int16_t DniDeOtro = 2;        // a changed identity number that another record has
constexpr int16_t NoGuardado = 3;       // nothing written: the stored record is gone
constexpr int16_t CambiadoPorOtro = 4;  // nothing written: another copy changed the stored record

// What the messages of one kind of record say, in the language of the moment.
struct Textos {
    QString noGuardados;  // the start of each refusal: "No se han guardado los datos del contribuyente"
    int dniExistente;     // the ids of the messages of the identity number's refusals
    int dniDeOtro;
    QString titulo;       // the title of the message boxes
};

// Runs `guardar` with the hourglass and answers its code. Every answer but Guardado is told: a
// refused identity number, a stored record that is gone, and one that another copy changed since
// it was loaded, in which case the user may take the stored record instead of what was typed
// (`recargar`). A failure of the file (DecirFallo) is told as well and answered as NoGuardado.
// Tells the user why a save raised `e`, when the cause is one of a file the vocabulary has words
// for (another copy holding the file, a full disk, a file at its size limit, a read-only disk...):
// `noGuardados` and the cause, in a box titled `titulo`, and answers true; false, telling nothing,
// for any other error.
bool DecirFallo(const QString& noGuardados, const QString& titulo, const vb::Error& e);

int16_t Guardar(const Textos& textos, const std::function<int16_t()>& guardar, const std::function<void()>& recargar);

}  // namespace ficha
