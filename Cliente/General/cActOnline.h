#pragma once
#include <cstdint>
#include <utility>

#include <QString>

// State of the update check and the stored setting that decides when it runs. One shared
// instance, oActOnline(). Numbers start at 0 and texts empty.
class cActOnline {
public:
    // 1 once a comparison found a difference.
    int32_t ComVer = 0;
    // Outcome of the last check: 0 none yet, 1 connection failed, 3 done, 4 unusable answer.
    int32_t SitAct = 0;
    // The version on offer.
    QString ActDescripcion;
    QString ActVer1, ActVer2, ActVer3;
    // The running program's major, minor and revision numbers.
    QString ProgVer3, ProgVer2, ProgVer1;
    QString ActDownloadURL;
    // Full path of the program file.
    QString ActFile;
    // The stored setting: -1 not decided yet, 1 check during the splash, 0 no check at start.
    int16_t ActOnline = 0;
    // The setting is still to be decided: -1, and any value below it that earlier or hand-made
    // data hold, is read so by every window, which settles it as it would settle -1.
    bool SinDecidir() const { return ActOnline < 0; }
    // Address of the update endpoint; empty when none is configured or the configured one is refused.
    QString URLAct;
    // Why the configured address is not used, in Spanish and in Basque: the file that names it and
    // the cause. Empty while it is used, or none is configured.
    using Rechazo = std::pair<QString, QString>;
    Rechazo Rechazada;

    // URLAct from the office's settings file `ajustesOficina` (FicheroAjustesOficina), or from the
    // reference database when there is no such file. A settings file that cannot be read or names
    // no address, and an address that is not an http or https one (or that carries a name or a
    // password other than over https), leave URLAct empty and say why in Rechazada and in the log.
    void ObtenerURLAct(const QString& ajustesOficina = QString());
    // Stores ActOnline in the user database.
    void GuardarActOnline();
    // ActOnline from the user database (0 when it holds no setting).
    void LeerActOnline();
};
