#pragma once
#include <functional>
#include <vector>

#include <QObject>

#include "General/ModeloDomicilio.h"

class QAbstractButton;
class QWidget;
namespace ui {
class CajaNum;
class CajaTexto;
class Controles;
class ListaSeleccion;
}  // namespace ui

// The controls of a form's address block. The country is left out by a form without foreign
// addresses.
struct ControlesDomicilio {
    ui::CajaTexto* via = nullptr;
    ui::CajaTexto* nombreVia = nullptr;
    ui::CajaNum* codprov = nullptr;
    ui::CajaTexto* nombreProv = nullptr;
    ui::CajaNum* codpos = nullptr;
    ui::CajaNum* codmun = nullptr;
    ui::CajaTexto* nombreMun = nullptr;
    ui::CajaTexto* pais = nullptr;
    QAbstractButton* cmdVia = nullptr;
    QAbstractButton* cmdProvincia = nullptr;
    QAbstractButton* cmdMunicipio = nullptr;
    ui::ListaSeleccion* lstVia = nullptr;
    ui::ListaSeleccion* lstProvincia = nullptr;
    ui::ListaSeleccion* lstMunicipio = nullptr;
    // Where the focus goes after a choice in each list.
    QWidget* trasVia = nullptr;
    QWidget* trasProvincia = nullptr;
    QWidget* trasMunicipio = nullptr;
    // Disabled while a list is open, so that nothing but the list can be used.
    std::vector<QWidget*> marcos;

    // The block's controls as the forms name them in their tables: each box and list carries the
    // form's letter ("txtviac", "lstcodprovc"), `letraListas` the one its lists carry (a form may
    // give them none); the street type's name, the country and the buttons have one name
    // everywhere. A form without the country has no "txtpais". Where the focus goes after a choice
    // and the frames are the form's to set.
    static ControlesDomicilio DeTabla(const ui::Controles& tabla, const char* letra, const char* letraListas);
};

// The address block of a form's window, a view over its ModeloDomicilio: the boxes show the
// block and take what is typed when the focus leaves them, the code boxes look their codes up
// (a check of the form's, as the form runs its checks) and open their pick list for an unknown
// code, the buttons
// open the lists, and a list closes by a choice (Enter or a double click) or by Escape. Whenever
// the record takes a value the form shows the whole record again (`presentar`), which calls
// Presentar here for the block's part.
class VistaDomicilio : public QObject {
    Q_OBJECT
public:
    VistaDomicilio(ModeloDomicilio& modelo, ControlesDomicilio controles, std::function<void()> presentar,
                   QObject* parent);

    // Fills the three pick lists from the model's lists.
    void CargarListas();
    // Shows the block's part of the record: texts, the boxes open or locked by the layout, the
    // postal-code pattern and the list buttons.
    void Presentar();
    void AbrirLista(ListaDomicilio lista);

private:
    void Conectar();
    void SalirCodigo(ListaDomicilio lista);
    void Elegir(ListaDomicilio lista);
    void CerrarLista(ListaDomicilio lista, QWidget* foco);
    ui::ListaSeleccion* Lista(ListaDomicilio lista) const;
    ui::CajaTexto* Caja(CajaDomicilio caja) const;

    ModeloDomicilio& modelo_;
    ControlesDomicilio c_;
    std::function<void()> presentar_;
};
