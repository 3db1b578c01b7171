#include "platform/net/OnceBody.h"

#include <cstring>

namespace platform {

OnceBody::OnceBody(QByteArray data)
    : data_(std::move(data))
{
    open(QIODevice::ReadOnly);
}

qint64 OnceBody::bytesAvailable() const
{
    return data_.size() - read_ + QIODevice::bytesAvailable();
}

bool OnceBody::atEnd() const
{
    return read_ >= data_.size() && QIODevice::bytesAvailable() == 0;
}

qint64 OnceBody::readData(char* out, qint64 max)
{
    const qint64 n = std::min<qint64>(max, data_.size() - read_);
    if (n <= 0)
        return read_ >= data_.size() ? -1 : 0;
    std::memcpy(out, data_.constData() + read_, size_t(n));
    read_ += n;
    return n;
}

} // namespace platform
