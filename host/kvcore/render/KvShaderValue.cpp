/*
 * Flattens a colour, list, map or single number into floats, then checks that their count fits the
 * type. An empty list means failure throughout, as neither a triple nor a matrix is empty.
 */
#include "kvcore/render/KvShaderValue.h"

#include <QColor>

namespace {

constexpr std::size_t tripleSize = 3;
constexpr std::size_t matrixSide = 4;

/// Empty unless every item is a number.
std::vector<float> numbersOf(const QVariantList& items, float divisor = 1)
{
    std::vector<float> numbers;
    for (const QVariant& item : items) {
        bool isNumber = false;
        numbers.push_back(item.toFloat(&isNumber) / divisor);
        if (!isNumber)
            return {};
    }
    return numbers;
}

std::vector<float> numbersOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QColor: {
        const auto color = value.value<QColor>();
        // Channels run from 0 to 255 here, so 51 becomes 0.2. Plain lists are not scaled.
        return numbersOf({color.red(), color.green(), color.blue()}, 255);
    }
    case QMetaType::QVariantList:
        return numbersOf(value.toList());
    case QMetaType::QVariantMap: {
        const QVariantMap fields = value.toMap();
        // A missing key yields an invalid variant, which is no number and voids the whole result.
        return fields.contains("red") ? numbersOf({fields["red"], fields["green"], fields["blue"]}, 255)
                                      : numbersOf({fields["x"], fields["y"], fields["z"]});
    }
    default:
        return numbersOf(QVariantList{value});
    }
}

std::vector<float> diagonalMatrix(float value)
{
    std::vector<float> numbers(matrixSide * matrixSide);
    for (std::size_t i = 0; i < matrixSide; ++i)
        numbers[i * matrixSide + i] = value;
    return numbers;
}

} // namespace

std::optional<KvShaderValue> KvShaderValue::fromVariant(Type type, const QVariant& value)
{
    const bool isMatrix = type == Type::Matrix;
    std::vector<float> numbers = numbersOf(value);
    // A single 2 becomes (2, 2, 2), or a matrix with 2 in all four places of its diagonal, the
    // last included.
    if (numbers.size() == 1)
        numbers = isMatrix ? diagonalMatrix(numbers[0]) : std::vector<float>(tripleSize, numbers[0]);
    if (numbers.size() != (isMatrix ? matrixSide * matrixSide : tripleSize))
        return std::nullopt;
    return KvShaderValue{type, std::move(numbers), {}};
}
