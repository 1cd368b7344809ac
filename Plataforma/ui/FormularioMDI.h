#pragma once
#include "Formulario.h"

class QMainWindow;
class QMdiArea;
class QMenuBar;

namespace ui {

// The main window: menus, a toolbar area and the area where the working screens are shown,
// one at a time and maximised. Its unloading unloads every other form and ends the program.
class FormularioMDI : public Formulario {
    Q_OBJECT
public:
    explicit FormularioMDI(const QString& nombre);
    ~FormularioMDI() override;

    QMainWindow* Ventana() const { return ventana_; }
    QMdiArea* Area() const { return area_; }
    QMenuBar* Menus() const;

private:
    QMainWindow* ventana_;
    QMdiArea* area_;
};

}  // namespace ui
