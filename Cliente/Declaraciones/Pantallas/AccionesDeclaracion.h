#pragma once
#include <cstdint>

#include <QPointer>
#include <QString>

#include "FrmDecNueva.h"

class PiezaLista;
class cEstadoDeclaraciones;
namespace ui {
class Formulario;
}

// What a list of declarations does with its chosen declaration, the same on the three lists: open
// it or a copy of it in the entry form of its model, start a new declaration from the model
// chooser, check and print it, delete it with its parties. The entry forms and the print window
// are reached by their names only; a button leading to one that is not part of the program is
// disabled (the Puede... answers). `lista` is the letter the entry forms and the print window
// are given to come back ("D" all, "C" a taxpayer's, "P" a presenter's). With `conMarcador`, the
// list adds "D" or "I" to its ENTRADA before it unloads to hand over, so that its unloading
// knows it is not going back to the list it came from.
class AccionesDeclaracion {
public:
    AccionesDeclaracion(ui::Formulario& lista, PiezaLista& pieza, cEstadoDeclaraciones& estado, QString letra,
                        bool conMarcador);

    static bool Registrada(const QString& pantalla);
    // The entry form of the chosen row's model; any entry form; the print window.
    bool PuedeAbrir() const;
    static bool PuedeNueva();
    static bool PuedeImprimir();

    // "C" the declaration, "D" a copy saved as a new one. A declaration no longer stored (another
    // copy of the program deleted it) is told, and leaves the list; Imprimir does the same.
    void Abrir(const QString& modo);
    // The model chooser with its top left corner at (x, y), twips on the screen.
    void Nueva(int x, int y);
    void Imprimir();
    // Asks, then deletes the chosen declaration with its parties, whole or not at all, and shows
    // the list again; the list unloads when nothing is left in it.
    void Eliminar();
    // Closes the model chooser when it is open (the list is unloading).
    void CerrarSelector();
    FrmDecNueva* Selector() const { return frm_; }

private:
    bool Desaparecida();
    void Quitada(bool quitada);
    void frm_ClickOption(int16_t indice);
    void Marcar(const char* marca);
    void Entregar(const QString& modo, int32_t csde, const QString& modelo);

    ui::Formulario& lista_;
    PiezaLista& pieza_;
    cEstadoDeclaraciones& estado_;
    QString letra_;
    bool conMarcador_;
    QPointer<FrmDecNueva> frm_;
};
