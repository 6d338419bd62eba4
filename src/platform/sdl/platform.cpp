// Desktop platform layer.
