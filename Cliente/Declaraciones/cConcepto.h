#pragma once

#include <QString>

#include "vb/Variant.h"

// The tax concept chosen for the 60A, 60S or 60T declaration being edited, with the flags the
// concept table gives it. One shared instance, oConcepto(); it always describes the concept of
// the declaration's CODCON at its FECHACON, or is empty (every text "", T_TIP 0).
class cConcepto {
public:
    // Every text "" and T_TIP 0: no rule on the parties, free document type, neither the
    // declared value nor the cadastral references asked for.
    void Inicializa();
    // Takes over a concept vector (vBufferDatosConcepto). A vector without the external code
    // (a reference database without that column) leaves T_EXT "".
    void ActualizaConcepto(const vb::Variant& vBufferDatosConcepto);

    const QString& NOMBRE() const { return nombre_; }
    void NOMBRE(const QString& v) { nombre_ = v; }
    // Subjects liable: "1" exactly one, "2" two or more, "3" at least one; else no rule.
    const QString& T_SUJ() const { return tSuj_; }
    void T_SUJ(const QString& v) { tSuj_ = v; }
    // Transferors: "0" none, "1" exactly one, "2" two or more, "3" at least one; else no rule.
    const QString& T_TRA() const { return tTra_; }
    void T_TRA(const QString& v) { tTra_ = v; }
    // Document type imposed: "1" public, "2" private; else the user's choice.
    const QString& T_DOC() const { return tDoc_; }
    void T_DOC(const QString& v) { tDoc_ = v; }
    // "0" no province or municipality, "1" the province is 20.
    const QString& T_PRO() const { return tPro_; }
    void T_PRO(const QString& v) { tPro_ = v; }
    // "0" no cadastral references; any other value asks for them.
    const QString& T_CAT() const { return tCat_; }
    void T_CAT(const QString& v) { tCat_ = v; }
    // "0" no declared value; any other value asks for it.
    const QString& T_VAL() const { return tVal_; }
    void T_VAL(const QString& v) { tVal_ = v; }
    // "1" always exempt; blank: the user may tick exempt or not subject; else neither.
    const QString& T_EXE() const { return tExe_; }
    void T_EXE(const QString& v) { tExe_ = v; }
    // Rate in percent, held to 2 decimals so that the two markers compare by plain equality.
    double T_TIP() const { return tTip_; }
    void T_TIP(double v);
    // External code, printed on the form.
    const QString& T_EXT() const { return tExt_; }
    void T_EXT(const QString& v) { tExt_ = v; }

    // The two markers of T_TIP: the tax follows the fixed scale, or the user picks the rate.
    static constexpr double kTipoEscala = 99.01;
    static constexpr double kTipoElegido = 99.02;

private:
    QString nombre_, tSuj_, tTra_, tDoc_, tPro_, tCat_, tVal_, tExe_, tExt_;
    double tTip_ = 0;
};
