// The yardstick for de120's start-up: a program on Qt Core alone that copies one file; and the
// floor of a resave of many pairs in one call: the same program copying each pair (reading the
// one, writing the other, without the checks, the temporary file or the flush).
// Run by scripts/cli-timing side by side with de120 resave.
//
//   bare_qt_copy FROM TO [FROM TO]...
#include <QFile>

int main(int argc, char* argv[]) {
    if (argc < 3 || argc % 2 != 1) return 2;
    for (int i = 1; i < argc; i += 2) {
        QFile from(QFile::decodeName(argv[i]));
        QFile to(QFile::decodeName(argv[i + 1]));
        if (!from.open(QIODevice::ReadOnly)) return 1;
        const QByteArray bytes = from.readAll();
        if (!to.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
        if (to.write(bytes) != bytes.size()) return 1;
    }
    return 0;
}
