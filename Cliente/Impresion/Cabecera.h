#pragma once
#include <array>
#include <cstdint>

#include <QImage>
#include <QString>

namespace impresora {
class Printer;
}

// The furniture several printed pages share: the body's letterhead, the framed header of the
// 60A, 60S and 60T pages, the caption that names the copy at the foot of the page and the strip
// of two of the copies.

// The tax's name, the kind of form and the body, as every header prints them.
inline constexpr const char* kImpuestoEu = "Ondare Eskualdatzeen eta Egintza Juridiko Dokumentatuen gaineko Zerga";
inline constexpr const char* kImpuestoEs = "Impuesto sobre Quelvaro Patrimoniales  y Actos Jurídicos Documentados";
inline constexpr const char* kDeclaracionEu = "Aitorpen - Likidazioa";
inline constexpr const char* kDeclaracionEs = "Declaración - Liquidación";
inline constexpr const char* kCuerpoEu = "Arvenzako Foru Aldundia";
inline constexpr const char* kCuerpoEs = "Diputación Foral de Arvenza";
inline constexpr const char* kDireccionWeb = "www.arvenza.example";

// The finance department's name in Basque and in Spanish, as the maker's component
// (SvrOrbeLib.cMiscelaneos) gives it for the letterheads.
std::array<QString, 2> NombresHacienda();

// The caption of a copy code ("BO", "IF", "AD", "IT", "RE", "BA"), Basque and Spanish in one
// text; empty for any other code.
QString TextoEjemplar(const QString& copia);
// The strip of a copy code: the administration copy's and the interested party's; a null
// picture for the others.
QImage TiraEjemplar(const QString& copia);

// The copy caption, in size 9 (face, weight and slant as the page left them), centred across
// the page at y 274.
void ImprimirEjemplar(impresora::Printer& p, const QString& texto);
// The caption of the copy code and then its strip from yTira; a code that is none of the six
// prints neither.
void ImprimirEjemplarYTira(impresora::Printer& p, const QString& copia, double yTira);

// The body's letterhead in the cell from x 0.1 to 50.4, its top at y: the emblem, the body's
// name, the finance department's name in both languages (from the maker's component) and the
// web address. Leaves the font Arial bold, upright, size 6.
void ImprimirMembrete(impresora::Printer& p, double y);

// The framed header of the 60A, 60S and 60T pages, from y 0.1 to alto + 0.1: the letterhead
// cell, the middle cell with the tax's name, the model's title and the kind of form, and the
// model number. Sets millimetres. Leaves the draw width 6 and the font Arial, not bold,
// upright, size 5.
void ImprimirCabecera(impresora::Printer& p, double alto, double yMembrete, const QString& tituloEu,
                      const QString& tituloEs, const QString& modelo, int16_t grosor);
