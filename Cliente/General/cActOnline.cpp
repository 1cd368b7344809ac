#include "cActOnline.h"

#include "Compartido.h"
#include "general.h"

void cActOnline::ObtenerURLAct() {
    URLAct = QString::fromStdString(CrearDatosGeneral(RutaBDLec())->ObtenerURLAct());
}

void cActOnline::GuardarActOnline() { CrearDatosGeneral(RutaBDMod())->GuardarActOnline(vb::Variant(ActOnline)); }

void cActOnline::LeerActOnline() { ActOnline = CrearDatosGeneral(RutaBDMod())->ObtenerActOnline(); }
