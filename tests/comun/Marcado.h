#pragma once
// What a label shows of the text it was given: the text itself when it takes it as plain text, and
// what is left of it once read as markup otherwise. A label that shows outside data (a name from
// the database, a path, the answer of the update endpoint) shows it as typed:
//
//   EXPECT_EQ(prueba::Mostrado(*f->lblFichero), ruta);
#include <QAction>
#include <QLabel>
#include <QTextDocumentFragment>

namespace prueba {

inline QString Mostrado(const QLabel& l) {
    const bool marcado = l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
    return marcado ? QTextDocumentFragment::fromHtml(l.text()).toPlainText() : l.text();
}

// What a menu item shows of its text: "&&" is an ampersand, a lone "&" only marks the access key.
inline QString Mostrado(const QAction& a) {
    QString r;
    const QString t = a.text();
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('&') && ++i == t.size()) break;
        r += t[i];
    }
    return r;
}

}  // namespace prueba
