/*
 * Maps each copy code to its bilingual caption and, for two copies, a strip, through the one table
 * kEjemplares, and prints the furniture the pages share. The letterhead and the header are tables
 * of Elemento handed to Dibujar together with the texts and pictures they name by index: Campo(n)
 * prints the n-th text given, so each table and its call must agree on that order.
 * ImprimirCabecera sets millimetres, draws the outer frame, then the letterhead, then the middle
 * and model cells, all ending at the same bottom.
 */
#include "Cabecera.h"

#include "Ilustraciones.h"
#include "Imprimir.h"
#include "SvrOrbeLib/SvrOrbeLib.h"
#include "SvrOrbeLib/_cMiscelaneos.h"
#include "Tabla.h"
#include "com/Objeto.h"
#include "impresora/Printer.h"

using namespace tabla;

namespace {

// A copy code, its caption as one UTF-8 text with Basque and Spanish, and the painter of its
// strip, null for a copy printed without one.
struct Ejemplar {
    const char* copia;
    const char* texto;
    QImage (*tira)();
};

// Only the administration and interested-party copies carry a strip; a code absent from this table
// gets neither caption nor strip.
const Ejemplar kEjemplares[] = {
    {"BO", "Zirriborroa / Borrador", nullptr},
    {"IF", "Informatikarako alea / Ejemplar para informática", nullptr},
    {"AD", "Administrazioarentzako alea / Ejemplar para la administración", Ilustraciones::TalonCargo},
    {"IT", "Aitortzailearentzako alea / Ejemplar para el interesado", Ilustraciones::CartaPago},
    {"RE", "Erregistroarentzako alea / Ejemplar para el registro", nullptr},
    {"BA", "Entitate laguntzailearentzako alea / Ejemplar para la entidad colaboradora", nullptr},
};

// First match in table order; null for an unknown code, which the callers turn into an empty
// caption and a null picture.
const Ejemplar* BuscarEjemplar(const QString& copia) {
    for (const Ejemplar& e : kEjemplares)
        if (copia == QLatin1String(e.copia)) return &e;
    return nullptr;
}

// Letterhead, from its top: fields 0 and 1 the department's name in Basque and in Spanish,
// picture 0 the emblem.
const Elemento kMembrete[] = {
    Imagen(2, 0, 0),
    Texto(20, 5.12, Negrita(6), kCuerpoEu),
    Texto(20, 8.12, Negrita(6), kCuerpoEs),
    Centrado(0.1, 17.41, 50.3, Recta(6), Campo(0)),
    Centrado(0.1, 20.91, 50.3, Recta(6), Campo(1)),
    Centrado(0.1, 24.41, 50.3, Negrita(6), kDireccionWeb),
};

}  // namespace

std::array<QString, 2> NombresHacienda() {
    // The component's classes are registered before the object is created by its name; each name
    // is read right after its own Idioma call, 1000 for the Basque one and 0 for the Spanish one.
    SvrOrbeLib::RegistrarClases();
    auto misc = com::CreateObject<SvrOrbeLib::_cMiscelaneos>("SvrOrbeLib.cMiscelaneos");
    misc->Idioma(1000);
    const QString eu = QString::fromStdString(misc->HaciendaFiscalidad());
    misc->Idioma(0);
    return {eu, QString::fromStdString(misc->HaciendaFiscalidad())};
}

QString TextoEjemplar(const QString& copia) {
    const Ejemplar* e = BuscarEjemplar(copia);
    // The captions hold accented letters, hence fromUtf8.
    return e ? QString::fromUtf8(e->texto) : QString();
}

QImage TiraEjemplar(const QString& copia) {
    const Ejemplar* e = BuscarEjemplar(copia);
    // A copy with no painter yields a null picture, which ImprimirEjemplarYTira skips.
    return e && e->tira ? e->tira() : QImage();
}

void ImprimirEjemplar(impresora::Printer& p, const QString& texto) {
    p.setFontSize(9);
    ImprimirCentrado(p, 0.1, 274, 196, texto);
}

void ImprimirEjemplarYTira(impresora::Printer& p, const QString& copia, double yTira) {
    // Returns before anything prints, so an unknown code leaves no empty caption on the page.
    if (!BuscarEjemplar(copia)) return;
    ImprimirEjemplar(p, TextoEjemplar(copia));
    const QImage tira = TiraEjemplar(copia);
    if (!tira.isNull()) ImprimirTira(p, tira, yTira);
}

void ImprimirMembrete(impresora::Printer& p, double y) {
    const std::array<QString, 2> hacienda = NombresHacienda();
    // A one-picture array so that picture 0 of kMembrete is the emblem.
    const QImage logo[] = {Ilustraciones::Logo()};
    Dibujar({p, 0, y, 8, hacienda, logo}, kMembrete);
}

void ImprimirCabecera(impresora::Printer& p, double alto, double yMembrete, const QString& tituloEu,
                      const QString& tituloEs, const QString& modelo, int16_t grosor) {
    // Millimetres first, as every coordinate below is in millimetres.
    p.setScaleMode(impresora::escala::Milimetros);
    // The frame and both dividing lines share this bottom; alto 30 gives 30.1.
    const double pie = alto + 0.1;
    const Elemento marco[] = {Recuadro(0.1, 0.1, 196.5, pie, kExterior)};
    Dibujar({p, 0, 0, grosor}, marco);
    ImprimirMembrete(p, yMembrete);
    const QString campos[] = {tituloEu, tituloEs, modelo};
    // The middle cell runs from 50.4 over 112.8 mm to about 163.2, where the model cell starts;
    // 163.24 + 33.3 reaches 196.54, the frame's right edge. The final Fuente leaves Arial size 5
    // upright.
    const Elemento celdas[] = {
        Linea(50.4, 0.1, 50.4, pie, 6),
        Centrado(50.4, 3.49, 112.8, Cursiva(9), kImpuestoEu),
        Centrado(50.4, 7.49, 112.8, Recta(9), kImpuestoEs),
        Centrado(50.4, 14.41, 112.8, Cursiva(9), Campo(0)),
        Centrado(50.4, 17.91, 112.8, Recta(9), Campo(1)),
        Centrado(50.4, 22.41, 112.8, Cursiva(9), kDeclaracionEu),
        Centrado(50.4, 25.91, 112.8, Recta(9), kDeclaracionEs),
        Linea(163.24, 0.1, 163.24, pie),
        Centrado(163.24, 10, 33.3, Negrita(32), Campo(2)),
        Fuente(Recta(5)),
    };
    // Campo(0), Campo(1) and Campo(2) read tituloEu, tituloEs and modelo.
    Dibujar({p, 0, 0, grosor, campos}, celdas);
}
