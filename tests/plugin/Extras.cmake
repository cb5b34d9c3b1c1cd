target_sources(${target} PRIVATE catalog/CatalogDriver.cpp)
