// The weights of the network (expert/reseau.h), as bench/ajuste-reseau
// wrote them. No hidden unit and nothing learnt yet: it weighs nothing.
#include <cstddef>

namespace tarvine::expert {

extern const float POIDS_RESEAU[];
extern const size_t NB_POIDS_RESEAU;

// clang-format off
const float POIDS_RESEAU[] = {0};
// clang-format on
const size_t NB_POIDS_RESEAU = sizeof(POIDS_RESEAU) / sizeof(POIDS_RESEAU[0]);

}  // namespace tarvine::expert
