#pragma once

#include "shell/Engine.h"

namespace pavilion {

inline constexpr int customerCount = 3;

/// Customers are numbered from 1.
[[nodiscard]] int randomCustomer();
/// Stands a blinking customer where the counter, added next, hides their waist. An unknown number adds no one.
void addCustomer(Node& scene, int number);

} // namespace pavilion
