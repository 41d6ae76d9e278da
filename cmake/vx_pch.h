#pragma once
// The precompiled header of every library that uses Qt: the standard headers of the plain one and the
// Qt Core headers nearly every such translation unit pulls in.
#include "vx_pch_std.h"

#ifdef __cplusplus
#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#endif
