// Holds the built-in resources of the suite.
