// The headers nearly every test parses: precompiled once (tests/CMakeLists.txt) and reused by every
// test target. Qt Core only: a test that reaches Qt Gui or Widgets includes those itself, and none of
// the headers here depends on the definitions that tell the targets apart.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
