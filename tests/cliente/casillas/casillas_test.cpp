// The data copy names a column whose text it leaves out by the caption of its box. That caption
// must be the one the user reads beside the box on the form that shows the column, in either
// language: a column that named the caption of a neighbouring box would send the user to the wrong
// box. Each text column of each record is followed from its place in the record's save buffer to
// the control the record's field table shows it in, and that control's caption on the real form is
// held against what the copy would write.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "Contribuyentes/cConDatos.h"
#include "CopiaTabla.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Presentadores/cPreDatos.h"
#include "Terceros/cTerceros.h"
#include "Utilidades/TraspasoDatos.h"
#include "cT01.h"
#include "cT02.h"
#include "cT03.h"
#include "cT04.h"
#include "cT05.h"
#include "cT06.h"
#include "cliente/ventanas/Pantallas.h"

namespace {

// A text column the copy may leave out: its name, its place in the save buffer and the caption the
// copy names it by.
struct ColumnaTexto {
    std::string nombre;
    int32_t lugar;
    svr::Casilla casilla;
};

template <class Fila>
std::vector<ColumnaTexto> TextosDe() {
    std::vector<ColumnaTexto> textos;
    for (const auto& c : Fila::Columnas())
        if (std::string(c.columna.tipo).starts_with("TEXT("))
            textos.push_back({c.columna.nombre, c.posicion, c.columna.casilla});
    return textos;
}

// The control the record's field table shows the entry `lugar` in; none when no row names one.
template <class R>
const char* ControlDe(int32_t lugar) {
    for (const CampoBuffer<R>& c : R::Campos())
        if (c.lugar == lugar) return c.Control();
    return nullptr;
}

// A record: the screen that shows it, whether its parties' form is opened from there too (where
// a declaration's first subject is typed), the text columns it carries and its field table.
struct Registro {
    const char* pantalla;
    bool conPartes;
    std::vector<ColumnaTexto> columnas;
    const char* (*control)(int32_t lugar);
};

std::vector<Registro> Registros() {
    auto unir = [](std::vector<ColumnaTexto> a, const std::vector<ColumnaTexto>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    return {
        {"FrmDeclaracion60X", true, unir(TextosDe<svr::cT03>(), TextosDe<svr::cT04>()), ControlDe<cDecDatos60x>},
        {"FrmDeclaracion620", true, unir(TextosDe<svr::cT03>(), TextosDe<svr::cT05>()), ControlDe<cDecDatos620>},
        {"FrmPreDatos", false, TextosDe<svr::cT01>(), ControlDe<cPreDatos>},
        {"frmConDatos", false, TextosDe<svr::cT02>(), ControlDe<cConDatos>},
        {"FrmTerDatos", false, TextosDe<svr::cT06>(), ControlDe<cTerceros>},
    };
}

// Two pixels either way: the twips of the tables rounded to pixels.
constexpr int kHolgura = 2;

bool Centrada(const QRect& etiqueta, const QRect& control) {
    const int centro = etiqueta.center().y();
    return centro >= control.top() && centro <= control.bottom();
}

// The labels the user reads as the caption of `w`, top to bottom: those that lead to it on its
// line (the nearest on its left, with the lines that continue it below), else the one right above
// it, lined up with its left edge. A label the form hides over the box's own place names a box
// whose contents say what it holds.
std::vector<QLabel*> EtiquetasDe(const QWidget& w) {
    const QRect g = w.geometry();
    const auto hermanas = w.parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    std::vector<QLabel*> visibles;
    for (QLabel* e : hermanas)
        if (e->isVisible() && !e->text().trimmed().isEmpty()) visibles.push_back(e);
    std::vector<QLabel*> elegidas;
    int izquierda = -1;
    for (QLabel* e : visibles) {
        const QRect r = e->geometry();
        if (r.left() >= g.left() || r.right() > g.left() + kHolgura || !Centrada(r, g)) continue;
        if (r.left() > izquierda) elegidas.clear(), izquierda = r.left();
        if (r.left() == izquierda) elegidas.push_back(e);
    }
    if (!elegidas.empty()) {
        std::sort(elegidas.begin(), elegidas.end(), [](QLabel* a, QLabel* b) { return a->y() < b->y(); });
        for (bool sigue = true; sigue;) {
            sigue = false;
            for (QLabel* e : visibles)
                if (e->x() == izquierda && std::abs(e->y() - (elegidas.back()->geometry().bottom() + 1)) <= kHolgura &&
                    std::find(elegidas.begin(), elegidas.end(), e) == elegidas.end()) {
                    elegidas.push_back(e);
                    sigue = true;
                }
        }
        return elegidas;
    }
    for (QLabel* e : visibles) {
        const QRect r = e->geometry();
        if (std::abs(r.left() - g.left()) <= kHolgura && std::abs(r.bottom() + 1 - g.top()) <= kHolgura) return {e};
    }
    for (QLabel* e : hermanas)
        if (e->isHidden() && e->geometry().intersects(g)) return {e};
    return {};
}

// A caption as the copy writes it: its lines read as one, without the access key's mark and the
// closing colon.
QString Leido(QStringList lineas) {
    for (QString& l : lineas) l = l.remove(QLatin1Char('&')).trimmed();
    QString caption = lineas.join(QLatin1Char(' '));
    while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char(' '))) caption.chop(1);
    return caption;
}

QString Textos(const std::vector<QLabel*>& etiquetas) {
    QStringList lineas;
    for (const QLabel* e : etiquetas) lineas << e->text();
    return Leido(lineas);
}

// The caption the user reads for control `w`: the text of a check box or an option, the title of a
// frame of options, else its labels; with the number of a box that shares its labels with boxes of
// its kind (counted along their line, as they are read).
QString CaptionVisto(const QWidget& w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return Leido({b->text()});
    if (auto* marco = qobject_cast<const QGroupBox*>(&w); marco && !marco->title().isEmpty()) return Leido({marco->title()});
    const std::vector<QLabel*> etiquetas = EtiquetasDe(w);
    if (etiquetas.empty()) return {};
    std::vector<const QWidget*> iguales;
    for (const QWidget* otra : w.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (otra->metaObject() == w.metaObject() && otra->isVisible() && EtiquetasDe(*otra) == etiquetas) iguales.push_back(otra);
    const QString caption = Textos(etiquetas);
    if (iguales.size() < 2) return caption;
    std::sort(iguales.begin(), iguales.end(), [](const QWidget* a, const QWidget* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    const auto k = std::find(iguales.begin(), iguales.end(), &w) - iguales.begin();
    return caption + QLatin1Char(' ') + QString::number(k + 1);
}

// The control of that name on any form open now.
QWidget* Control(const char* nombre) {
    for (ui::Formulario* f : ui::Formularios().Cargados())
        if (auto* w = f->findChild<QWidget*>(QLatin1String(nombre))) return w;
    return nullptr;
}

class CasillasEnPantalla : public prueba::ConPantallas {};

TEST_F(CasillasEnPantalla, EachTextColumnTheCopyCanLeaveOutIsNamedAsItsBoxIsLabelledOnItsForm) {
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        for (const Registro& r : Registros()) {
            SCOPED_TRACE(std::string(idioma) + " " + r.pantalla);
            const auto pantallas = Pantallas();
            const auto p = std::find_if(pantallas.begin(), pantallas.end(),
                                        [&](const Pantalla& p) { return QLatin1String(p.nombre) == QLatin1String(r.pantalla); });
            ASSERT_NE(p, pantallas.end());
            ui::Formulario* f = Abrir(*p);
            ASSERT_TRUE(f);
            // The columns whose controls the forms open now show, held against them; the rest are left.
            auto probar = [](const std::vector<ColumnaTexto>& columnas, const Registro& r) {
                std::vector<ColumnaTexto> resto;
                for (const ColumnaTexto& c : columnas) {
                    const char* nombre = r.control(c.lugar);
                    if (!nombre) {
                        ADD_FAILURE() << c.nombre << ": the record's field table names no control that shows it";
                    } else if (const QWidget* w = Control(nombre)) {
                        EXPECT_EQ(NombreCasilla(svr::CasillaDe(c.casilla)).toStdString(), CaptionVisto(*w).toStdString())
                            << c.nombre << " shown in " << nombre;
                    } else {
                        resto.push_back(c);
                    }
                }
                return resto;
            };
            std::vector<ColumnaTexto> resto = probar(r.columnas, r);
            if (r.conPartes) {
                auto* partes = f->findChild<QAbstractButton*>(QStringLiteral("CmdTerceros"));
                ASSERT_TRUE(partes);
                prueba::Pulsar(partes);
                resto = probar(resto, r);
            }
            for (const ColumnaTexto& c : resto) ADD_FAILURE() << c.nombre << ": no form shows " << r.control(c.lugar);
            Cerrar();
        }
    }
}

}  // namespace
