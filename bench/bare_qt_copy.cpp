// The yardstick for de120's start-up: a program on Qt Core alone that copies one file.
// Run by scripts/cli-timing side by side with de120 resave.
//
//   bare_qt_copy FROM TO
#include <QFile>

int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    QFile from(QFile::decodeName(argv[1]));
    QFile to(QFile::decodeName(argv[2]));
    if (!from.open(QIODevice::ReadOnly)) return 1;
    const QByteArray bytes = from.readAll();
    if (!to.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
    return to.write(bytes) == bytes.size() ? 0 : 1;
}
