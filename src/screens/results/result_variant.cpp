/*
 * Keeps the factories by game type in a table built at first use, so registration can run during
 * static initialisation, and falls back to the plain variant when the lookup yields null.
 */
#include "screens/results/result_variant.h"

#include "model/game_types.h"

namespace mj {
namespace {

RuleSetMakers<ResultVariant>& variants() {
    static RuleSetMakers<ResultVariant> table;
    return table;
}

} // namespace

void registerResultVariant(GameType type, ResultVariantFactory factory) {
    variants().add(type, std::move(factory));
}

std::unique_ptr<ResultVariant> makeResultVariant(GameType type) {
    std::unique_ptr<ResultVariant> made = variants().make(type);
    return made ? std::move(made) : std::make_unique<ResultVariant>();
}

} // namespace mj
