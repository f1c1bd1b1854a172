#include "WholeFile.h"

#include <QSaveFile>

namespace qb {

Status writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered: a buffered flush that stops short on a full disk still commits as success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Status::failure(file.errorString());
    }
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return Status::failure(error);
        }
        done += written;
    }
    if (!file.commit()) {
        return Status::failure(file.errorString());
    }
    return Status::success();
}

} // namespace qb
