#pragma once
#include <array>
#include <cstdint>

#include <QString>

class AvanceImpresion;
namespace impresora {
class Printer;
}

// The rules of the print window FrmImOf without its window: the options it starts with, what
// each choice does to the others, and the print run of one saved declaration. The options live
// in oImOf; the opener has written its CSDE, MODELO and ENTRADA, and left the declaration in the
// model's record and its parties in colSujetosPasivos and colTransmitentes.

// The copy boxes, in the order the run prints them; the bank copy comes last and alone.
enum class CopiaImOf { Informatica, Administracion, Interesado, Registro, Banco };
constexpr int kCopiasImOf = 5;

// What the window's controls show.
struct ControlesImOf {
    bool presentadorHabilitado = false;
    bool conPresentador = false;  // optPresentador(0) selected, else optPresentador(1)
    bool oficial = true;          // optTipoImpreso(0) selected, else optTipoImpreso(1)
    std::array<bool, kCopiasImOf> habilitada{};
    std::array<bool, kCopiasImOf> marcada{};
    bool aceptarHabilitado = false;
};

class ModeloImOf {
public:
    // The window loads: every opening starts with the official form, all copies and the
    // presenter when the declaration has one.
    void Cargar();
    // The user's choices.
    void MarcarCopia(CopiaImOf copia, bool marcada);
    void ElegirPresentador(bool con);
    void ElegirOficial(bool oficial);

    const ControlesImOf& Controles() const { return c_; }

    // True when p prints on a printer and the system has none installed: the run cannot go
    // there.
    static bool SinImpresora(const impresora::Printer& p);
    // The name of the declaration as a document: every job of the run is titled with it.
    static QString NombreDocumento();

    // The print run on p, each job titled with the declaration and its part, telling `avance`
    // how it goes. Answers true when it ran to its end (the window closes), false when a copy
    // could not print: the user was told which, the job that failed was given up, those before
    // it stay printed and the window stays open. A run to PDF files first asks before it
    // replaces files of its names (declined, nothing prints and it answers false) and closes
    // with a line that says which folder holds them.
    bool Imprimir(impresora::Printer& p, AvanceImpresion* avance = nullptr);

    // Hands control back to the opener by oImOf.ENTRADA: writes its hand-over and answers the
    // name of the screen to show ("" for an unknown opener).
    static QString Devolver();

private:
    void PresentaOpciones();
    void HabilitarAceptar();

    ControlesImOf c_;
};

// The codes the run prints, in order, for the boxes ticked or the draft.
QStringList CopiasAImprimir(const ControlesImOf& c);
