#include "CajaNum.h"

#include <algorithm>

#include <QKeyEvent>
#include <QTimer>

#include "dinero/FormatoNumero.h"
#include "Formulario.h"
#include "Mensajes.h"
#include "vb/Error.h"

namespace ui {

namespace {
// Whole digits from which a number has thousands.
constexpr int kDigitosConMillares = 4;
// Digits between two thousands points.
constexpr int kDigitosPorGrupo = 3;

bool SoloDigitos(const QString& t) {
    return std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
}
}  // namespace

CajaNum::CajaNum(QWidget* parent) : CajaTexto(parent) { setAlignment(Qt::AlignRight); }

QString CajaNum::Legible() const { return Leer(text()).value_or(text()); }

int64_t CajaNum::ValorEnUnidades() const { return dinero::LeerUnidades(Legible(), decimales_); }

QString CajaNum::Formatear(double valor) const { return dinero::FormatearNumero(valor, formato_); }

void CajaNum::setImporte(dinero::Moneda moneda, int enteros) {
    moneda_ = moneda;
    enteros_ = enteros;
    decimales_ = dinero::Decimales(moneda);
    formato_ = dinero::Patron(dinero::Uso::Caja, moneda, enteros);
}

QString CajaNum::Escrito(const QString& leido) const {
    if (moneda_) return dinero::Importe::Leer(leido, *moneda_).Texto(dinero::Uso::Caja);
    return Formatear(dinero::LeerNumero(leido));
}

std::optional<QString> CajaNum::Leer(const QString& texto) const {
    Motivo motivo;
    return Leer(texto, motivo);
}

std::optional<QString> CajaNum::Leer(const QString& texto, Motivo& motivo) const {
    motivo = Motivo::Separadores;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return t;
    const qsizetype coma = t.indexOf(u',');
    if (coma >= 0 && t.indexOf(u',', coma + 1) >= 0) return std::nullopt;
    const QString fraccion = coma < 0 ? QString() : t.mid(coma + 1);
    const QStringList grupos = (coma < 0 ? t : t.left(coma)).split(u'.');
    if (!SoloDigitos(fraccion) || !std::all_of(grupos.begin(), grupos.end(), SoloDigitos)) return std::nullopt;
    QString entera = grupos.front();
    QString decimales = fraccion;
    for (qsizetype i = 1; i < grupos.size(); ++i) {
        const QString& g = grupos[i];
        const bool ultimo = i == grupos.size() - 1;
        if (g.size() == kDigitosPorGrupo && !entera.isEmpty()) {
            entera += g;
        } else if (ultimo && coma < 0 && !g.isEmpty() && g.size() < kDigitosPorGrupo) {
            decimales = g;
        } else {
            return std::nullopt;
        }
    }
    const bool conComa = coma >= 0 || decimales != fraccion;
    if (entera.isEmpty() && decimales.isEmpty()) return std::nullopt;
    if (conComa && decimales_ == 0) {
        motivo = Motivo::SinDecimales;
        return std::nullopt;
    }
    if (entera.size() > enteros_ || decimales.size() > decimales_) {
        motivo = Motivo::Largo;
        return std::nullopt;
    }
    return conComa ? entera + u',' + decimales : entera;
}

void CajaNum::keyPressEvent(QKeyEvent* e) {
    const bool decimalDelTeclado =
        (e->modifiers() & Qt::KeypadModifier) && (e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma);
    if (!decimalDelTeclado) return CajaTexto::keyPressEvent(e);
    // The keypad's decimal key writes a point or a comma by the keyboard's layout: here it is
    // always the comma.
    QKeyEvent coma(e->type(), Qt::Key_Comma, e->modifiers(), QStringLiteral(","), e->isAutoRepeat());
    CajaTexto::keyPressEvent(&coma);
    e->setAccepted(coma.isAccepted());
}

QChar CajaNum::PuntoTecleado() const { return enteros_ >= kDigitosConMillares ? u'.' : u','; }

bool CajaNum::Admisible(const QString& texto) const {
    const qsizetype coma = texto.indexOf(u',');
    if (coma >= 0 && (decimales_ == 0 || texto.indexOf(u',', coma + 1) >= 0)) return false;
    QString entera = coma < 0 ? texto : texto.left(coma);
    const QString fraccion = coma < 0 ? QString() : texto.mid(coma + 1);
    // A point stands among the whole digits only.
    if (fraccion.contains(u'.')) return false;
    // Without a comma, one or two digits after the last point may yet be the decimals.
    const qsizetype punto = entera.lastIndexOf(u'.');
    const qsizetype tras = punto < 0 ? 0 : entera.size() - punto - 1;
    const qsizetype quizaDecimales = coma < 0 && tras < kDigitosPorGrupo ? std::min<qsizetype>(tras, decimales_) : 0;
    entera.remove(u'.');
    return entera.size() <= enteros_ + quizaDecimales && fraccion.size() <= decimales_;
}

QString CajaNum::CorregirEdicion(const QString& previo, const QString& nuevo) {
    int inicio, largo;
    Insertado(previo, nuevo, inicio, largo);
    if (!Tecleando()) {
        // A paste or a drop is read as a whole, by the same rule as what is typed: it is taken as
        // it came, or refused with the reason, never changed in silence.
        const QString puesto = nuevo.mid(inicio, largo).trimmed();
        const QString candidato = nuevo.left(inicio) + puesto + nuevo.mid(inicio + largo);
        if (largo == 0 || Leer(candidato)) return candidato;
        // The box is as it was before the message is shown.
        QTimer::singleShot(0, this, [this, candidato] { Avisar(candidato.trimmed()); });
        return previo;
    }
    QString puesto = nuevo.mid(inicio, largo);
    if (Filtro()) puesto = Filtrar(puesto, Filtro());
    QString limpio;
    for (QChar c : puesto) {
        if (c.isDigit() && c.unicode() < 128) limpio += c;
        else if (c == u',' && decimales_ > 0) limpio += c;
        else if (c == u'.') limpio += PuntoTecleado();
    }
    // An edit whose every character is refused leaves the box as it was, selection included.
    if (largo > 0 && limpio.isEmpty()) return previo;
    const QString candidato = nuevo.left(inicio) + limpio + nuevo.mid(inicio + largo);
    return Admisible(candidato) ? candidato : previo;
}

bool CajaNum::EnSuFormato(const QString& texto) const {
    try {
        return Escrito(texto) == texto;
    } catch (const vb::Error&) {
        return false;
    }
}

void CajaNum::Avisar(const QString& escrito) const {
    // An example the box itself would take.
    const bool millares = enteros_ >= kDigitosConMillares;
    const QString ejemplo = decimales_ > 0 ? (millares ? QStringLiteral("1.234,56") : QStringLiteral("12,5"))
                                           : (millares ? QStringLiteral("1.234") : QStringLiteral("12"));
    Motivo motivo;
    Leer(escrito, motivo);
    const Aviso aviso = aviso_ ? aviso_({escrito, motivo, enteros_, decimales_, ejemplo}) : Aviso{{}, ejemplo};
    MsgBox(aviso.texto, mb::Exclamation, aviso.titulo);
}

bool CajaNum::AntesDeSalir() {
    const QString t = text().trimmed();
    if (t.isEmpty()) return true;
    // A separator alone is no number: the box is left empty, as for 0.
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) {
        setText(QString());
        return true;
    }
    const std::optional<QString> leido = Leer(t);
    // What the program wrote (a negative result, say) is in the box's own form already.
    if (!leido && EnSuFormato(t)) return true;
    if (!leido) {
        // A form that may go hears no refusal: the text stays in the box, and only the form's
        // question about what is unsaved follows.
        if (!Formulario::SeComprueba(*this)) return false;
        Avisar(t);
        setFocus();
        return false;
    }
    setText(Escrito(*leido));
    return true;
}

}  // namespace ui
