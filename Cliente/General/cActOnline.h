#pragma once
#include <cstdint>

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
    // Address of the update endpoint.
    QString URLAct;

    // URLAct from the office's settings file `ajustesOficina` (FicheroAjustesOficina), or from the
    // reference database when there is no such file or it names no address.
    void ObtenerURLAct(const QString& ajustesOficina = QString());
    // Stores ActOnline in the user database.
    void GuardarActOnline();
    // ActOnline from the user database (0 when it holds no setting).
    void LeerActOnline();
};
