/*
 * Builds the main window: a QMainWindow placed inside the form as a plain child, with an MDI area
 * as its centre. It registers itself with the host as the main window and passes each loaded
 * working screen the area activates on to the host.
 */
#include "FormularioMDI.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include "Anfitrion.h"

namespace ui {

FormularioMDI::FormularioMDI(const QString& nombre)
    : Formulario(nombre, TipoFormulario::Principal), ventana_(new QMainWindow(this)), area_(new QMdiArea) {
    auto* disposicion = new QVBoxLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    disposicion->addWidget(ventana_);
    // Without Qt::Widget the QMainWindow would be its own top-level window rather than a child
    // filling the form.
    ventana_->setWindowFlags(Qt::Widget);
    ventana_->setCentralWidget(area_);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Anfitrion& a = Anfitrion::Actual();
    a.principal_ = this;
    a.terminado_ = false;
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* s) {
        // The area signals a null subwindow when none is left active.
        if (!s) return;
        if (auto* f = qobject_cast<Formulario*>(s->widget()); f && f->Cargado()) Anfitrion::Actual().ActivarHijo(f);
    });
}

FormularioMDI::~FormularioMDI() = default;

QMenuBar* FormularioMDI::Menus() const { return ventana_->menuBar(); }

}  // namespace ui
