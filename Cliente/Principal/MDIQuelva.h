#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QPointer>
#include <QString>

#include "ui/FormularioMDI.h"
#include "ui/ListaImagenes.h"
#include "General/Pantallas/VentanaPrincipal.h"

class FrmDecNueva;
class QAction;
class QLabel;
class QMenu;
class QToolBar;
namespace com {
class Object;
}
namespace SvrOrbeLib {
class _cMiscelaneos;
class _cSaveAsRestore;
}

// The program's main window: the menus and toolbar that open every working screen, the four most
// recent declarations, backup and restore, help and on-line assistance. It holds the pictures the
// other screens show. Its unloading ends the program.
class MDIQuelva : public ui::FormularioMDI, public VentanaPrincipal {
    Q_OBJECT
public:
    MDIQuelva();
    ~MDIQuelva() override;

    // The loaded main window, or nullptr.
    static MDIQuelva* Actual();

    // Unloads every loaded form whose name differs from the one given (empty: none kept).
    void DescargarTodosLosFormularios(const QString& excepto) override;
    // Caption, toolbar tooltips and menus in the current language; the recent items go back to
    // "d1" to "d4" until the next HabilitarMenus.
    void Anadir_captions() override;
    void CerrarMenus() override;
    void AbrirMenus(bool recientes) override;
    QWidget* Widget() override { return this; }
    void BannerConcepto(bool visible) override;
    // The model chooser's events: a model picked (1 60A, 2 60T, 3 60S, 4 620), and its unloading.
    void frm_ClickOption(int16_t Index);
    void frm_unload();

    // Menus, in their order.
    QMenu* mnuDeclaracion;
    QMenu* mnuNuevaDeclaracion;
    QAction *mnuDecla60A, *mnuDecla60T, *mnuDecla60S, *mnuDecla620;
    QAction *mnuAbrirDeclaracion, *mnuEliminarDeclaracion, *separa2;
    std::array<QAction*, 4> d;  // d1 to d4, the recent declarations
    QAction *sepa2, *mnuSalir;
    QMenu* mnuContribuyente;
    QAction *mnuNuevoContribuyente, *mnuAbrirContribuyente, *mnuEliminarContribuyente;
    QMenu* mnuPresentador;
    QAction *mnuNuevoPresentador, *mnuAbrirPresentador, *mnuEliminarPresentador;
    QMenu* mnuUtilidades;
    QAction *mnuExport, *mnuImport, *separador, *mnuBackup, *mnuRestore, *separa, *mnuPreferencias, *separa3,
        *mnutraspaso;
    QMenu* mnuAsistenciaOnline;
    QAction *mnuDescripAsisOnline, *mnuAsisOnline;
    QMenu* mnuAyuda;
    QAction *mnucontind, *mnuacerca;

    // The toolbar and its five buttons, by their keys: "nuedec", "abrdec", "elidec", "ayu", "salir".
    QToolBar* Toolbar1;
    QAction* Boton(const char* clave) const;

    // The two concept banners of the 60X form, hidden until that form shows one.
    ui::ListaImagenes imglst1;
    QLabel* picTUACas;
    QLabel* pictua;

    // The model chooser opened from the toolbar, while it is open.
    FrmDecNueva* frm() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int16_t& cancelar, int16_t modoDescarga) override;
    void Form_Unload(int16_t& cancelar) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearMenus();
    void CrearBarra();
    void ConectarMenus();
    void AbrirMenuDeclaracion();
    void AbrirMenuContribuyente();
    void AbrirMenuPresentador();
    void AbrirMenuUtilidades();
    static void HabilitarAbrirYEliminar(QAction* abrir, QAction* eliminar, int32_t filas);
    void Toolbar1_ButtonClick(QAction* boton);
    void AbrirSelectorDeModelo();
    void d_Click(int indice);
    void NuevaDeclaracion(const QString& modelo);
    void AbrirDeclaracion(const QString& modelo, int32_t csde);
    void mnuBackup_Click();
    void mnuRestore_Click();
    void mnuAsisOnline_Click();
    void mnuDescripAsisOnline_Click();
    void mnucontind_Click();
    void mnuacerca_Click();
    void mnuPreferencias_Click();
    void mnuNuevoPresentador_Click();
    void mnuNuevoContribuyente_Click();
    static void MostrarListaContribuyentes(const QString& entrada);
    int32_t Manejador();
    std::shared_ptr<SvrOrbeLib::_cSaveAsRestore> Copia(bool restaurar);
    std::shared_ptr<SvrOrbeLib::_cMiscelaneos> Asistencia();

    std::vector<QAction*> botones_;
    bool primeraActivacion_ = false;
    // The outside component of the operation under way (backup, restore, assistance).
    std::shared_ptr<com::Object> componente_;
    QPointer<FrmDecNueva> frm_;
};
