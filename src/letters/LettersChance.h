#pragma once

namespace knoll::platform {
class Random;
}

namespace knoll {

/// The chance that the diary and the daily missions draw from: the page shown at random, the birds and the
/// reward rule. A stream of its own, seeded from the hill id and the day, so that these draws never shift
/// what the rest of the hill draws.
platform::Random& LettersChance();

}  // namespace knoll
