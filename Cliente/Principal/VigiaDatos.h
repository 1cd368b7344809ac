#pragma once
#include <QFileSystemWatcher>
#include <QStringList>

// The folders of the databases this copy marks, watched while it runs: a database put in the place
// of one of them from outside (a backup put back by hand, a file manager, a synchronising tool, all of
// which rename a whole file into place) is marked at once, so that a writer of another installation
// finds it marked even while this copy is idle.
class VigiaDatos {
public:
    explicit VigiaDatos(const QStringList& bases);

private:
    QFileSystemWatcher vigia_;
};
