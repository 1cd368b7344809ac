/*
 * Draws models 60A, 60T and 60S with one routine driven by a plan per model. ImprimirModelo60x
 * wraps the page in ImprimirPagina and calls ImprimirMarcos, then the copy's caption and strip,
 * then ImprimirValores. Both drawing steps read their positions from the same Plan60x, so frames
 * and values line up. The bank flag, taken from the copy code "BA", goes to both steps so that
 * they skip the same sections.
 */
#include "Modelo60x.h"

#include "Acto.h"
#include "Autoliquidacion.h"
#include "Cabecera.h"
#include "Ilustraciones.h"
#include "Pagina.h"
#include "Personas.h"
#include "Titulos.h"

namespace {

// What differs between the three pages: titles and labels, the act block, and where each
// section stands (the top y of its frame or of its heading's number box, at x 70).
struct Plan60x {
    const char* tituloEu;
    const char* tituloEs;
    const char* modelo;
    double yTitulo1;
    double ySujetos;
    const char* sujetosEs;
    double yTransmitentes;
    const char* transmitentesEs;
    // The heading over the act or operation block, drawn only on the full page.
    void (*tituloSeccion2)(impresora::Printer&);
    // The act block's caption pair; none for the operation block of 60S.
    const char* actoEu;
    const char* actoEs;
    double yActo;
    double yTitulo3;
    double yAutoliquidacion;
    // Passed on to the self-assessment frame; false only in k60S.
    bool anchoCompleto;
    double yTitulo4;
    double yPresentador;
    // Used only on the bank copy, where the total frame takes the place of the transferor and
    // every section after it up to the empty line.
    double yTotalBanco;
    double yLinea;
    // The size passed to the empty text line: 6 for 60A and 60S, 4 for 60T.
    double tamanoLinea;
    double yFirma;
    double yIngreso;
    // Where the copy's strip goes: 140 for 60A and 60T, 120 for 60S.
    double yTira;
};

const Plan60x k60A{
    "Egintza Juridiko Dokumentatuak", "Actos Jurídicos Documentados", "60A",
    34, 39.22, "Nro. Sujetos pasivos", 67.22, "Nro. Transmitentes",
    ImprimirTituloActoJuridico, "Egintza Juridikoaren identifikazioa", "Identificación del Acto Jurídico", 100,
    136.5, 141.5, true, 193.5, 198.5, 145.5, 221.7, 6, 226.7, 248, 140,
};

const Plan60x k60T{
    "Ondare bilortzak", "Quelvaro Patrimoniales", "60T",
    35, 40.22, "Nro. Sujetos pasivos", 68.22, "Nro. Transmitentes",
    ImprimirTituloTransmisionPatrimonial, "Eragiketaren identifikazioa", "Identificación de la operación", 100,
    135.5, 140.5, true, 192.5, 197.5, 145.5, 219.7, 4, 224.7, 246, 140,
};

// The only plan with no act caption: its null actoEu sends both the frame and the values to the
// 60S operation block.
const Plan60x k60S{
    "Sozietate eragiketak", "Operaciones Societarias", "60S",
    35, 41, "Nro. sujetos pasivos", 69, "Nro. trasmitentes",
    ImprimirTituloOperacionSocietaria, nullptr, nullptr, 102,
    131, 136, false, 189, 194.5, 141, 218.5, 6, 223, 245, 120,
};

// The outer frame width handed to every frame of these pages.
constexpr int16_t kGrosorExterior = 8;

QString Q(const char* texto) { return QString::fromUtf8(texto); }

void ImprimirMarcos(impresora::Printer& p, const Plan60x& m, bool banco) {
    ImprimirCabecera(p, 32, 3, Q(m.tituloEu), Q(m.tituloEs), Q(m.modelo), kGrosorExterior);
    ImprimirTituloIdentificacion(p, 70, m.yTitulo1);
    ImprimirMarcoPersona(p, m.ySujetos, QStringLiteral("Subjektu pasibo kop."), Q(m.sujetosEs),
                         Ilustraciones::SujetoPasivo(), kGrosorExterior);
    // The bank page keeps the header, the subject liable, the total, the empty line, and the
    // signature and payment frames.
    if (banco) {
        ImprimirMarcoTotalBanco(p, m.yTotalBanco, kGrosorExterior);
    } else {
        ImprimirMarcoPersona(p, m.yTransmitentes, QStringLiteral("Eskualdatzaile kop."), Q(m.transmitentesEs),
                             Ilustraciones::Transmitente(), kGrosorExterior);
        m.tituloSeccion2(p);
        if (m.actoEu) ImprimirMarcoActo(p, m.yActo, Q(m.actoEu), Q(m.actoEs), kGrosorExterior);
        else ImprimirMarcoActo60S(p, m.yActo);
        ImprimirTituloAutoliquidacion(p, 70, m.yTitulo3);
        ImprimirMarcoAutoliquidacion(p, m.yAutoliquidacion, kGrosorExterior, m.anchoCompleto);
        ImprimirTituloPresentador(p, 70, m.yTitulo4);
        ImprimirMarcoPersona(p, m.yPresentador, QStringLiteral("Telefonoa"), QStringLiteral("Teléfono"),
                             Ilustraciones::Presentador(), kGrosorExterior);
    }
    // A line of two texts left empty on every page.
    ImprimirLineaTexto(p, m.yLinea, QString(), QString(), m.tamanoLinea);
    ImprimirMarcoFirma(p, m.yFirma, kGrosorExterior);
    ImprimirMarcoIngreso(p, m.yIngreso, Ilustraciones::Justificante(), kGrosorExterior);
}

void ImprimirValores(impresora::Printer& p, const Plan60x& m, bool banco) {
    // The first subject liable prints on every copy, the bank's too.
    ImprimirDatosSujetoPasivo(p, m.ySujetos);
    if (banco) {
        ImprimirDatosTotalBanco(p, m.yTotalBanco);
        return;
    }
    ImprimirDatosTransmitente(p, m.yTransmitentes);
    if (m.actoEu) ImprimirDatosActo(p, m.yActo);
    else ImprimirDatosActo60S(p, m.yActo);
    ImprimirDatosAutoliquidacion(p, m.yAutoliquidacion);
    ImprimirDatosPresentador(p, m.yPresentador);
}

// Every frame and label first, then the copy's caption and strip, then the values.
void ImprimirModelo60x(impresora::Printer& p, const Plan60x& m, const QString& copia) {
    // An exact, case-sensitive match: any other code, an unknown one included, gets the full page.
    const bool banco = copia == QLatin1String("BA");
    ImprimirPagina(p, [&] {
        ImprimirMarcos(p, m, banco);
        ImprimirEjemplarYTira(p, copia, m.yTira);
        ImprimirValores(p, m, banco);
    });
}

}  // namespace

void ImprimirModelo60A(impresora::Printer& p, const QString& copia) { ImprimirModelo60x(p, k60A, copia); }
void ImprimirModelo60T(impresora::Printer& p, const QString& copia) { ImprimirModelo60x(p, k60T, copia); }
void ImprimirModelo60S(impresora::Printer& p, const QString& copia) { ImprimirModelo60x(p, k60S, copia); }
