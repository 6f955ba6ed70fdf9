#pragma once
namespace glassfall {
// Registers the field tables of every component level files may name (idempotent).
void registerLevelComponents();
}  // namespace glassfall
