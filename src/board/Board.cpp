// Placeholder translation unit until this layer gains its first class.
