#pragma once
#include <cstdint>
#include <span>
#include <variant>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "RegistroContribuyente.h"

// The taxpayer interchange file: one taxpayer a line of 176 characters ended by CR LF, in
// Windows-1252, fields one after another without separators: texts left-aligned and filled with
// blanks, numbers as zero-filled digits. The taxpayer's key is not written: a taxpayer is known
// in the file by his identity number. The one table below gives every field its place, and the
// writer, the import's reader and the import's error file all read it.
namespace intercambio {

constexpr int kLargoLinea = 176;
constexpr char kFinLinea[] = "\r\n";

struct Campo {
    const char* nombre;  // as the error file's closing block lists it (there with its width)
    int posicion;        // of its first character, from 1
    int ancho;
    // Where the record holds it: a text or a number.
    QString RegistroContribuyente::*texto;
    int32_t RegistroContribuyente::*numero;
    // Its entry in the import check's record (vBufferDatosImportar), -1 none; and in the saved
    // taxpayer (vBufferContribuyente).
    int32_t datosImportar;
    int32_t contribuyente;
};

std::span<const Campo> Campos();
// The record's field of a text's width.
int AnchoTexto(QString RegistroContribuyente::*texto);

// What keeps a taxpayer's line from being written as the file expects it.
struct Rechazo {
    const Campo* campo;
    enum class Motivo { NumeroNoCabe, NumeroNegativo, CaracterNoAdmitido } motivo;
};

// The line of a record in the file's bytes, CR LF included; or the first field that cannot be
// written at its width, since a longer field would shift every field after it.
std::variant<QByteArray, Rechazo> Linea(const RegistroContribuyente& r);

// A line of the text files written for people of other installations to read (the import's and
// the data copy's error files): in the code page, its characters the code page lacks as '?', and
// its end.
QByteArray LineaDeTexto(const QString& linea);

// One field of a line as the import cuts it, from the line's bytes (one a character): the bytes at
// the field's positions, fewer than its width where the line ends earlier, none after the end;
// what lies after position 176 is left.
QByteArrayView Tramo(QByteArrayView linea, const Campo& c);

}  // namespace intercambio
